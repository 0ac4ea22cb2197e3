<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DchParamFields</name>
    <message>
        <source>Not Allowed</source>
        <translation>不允许</translation>
    </message>
    <message>
        <source>Second layer access</source>
        <translation>第二层接入</translation>
    </message>
    <message>
        <source>Physical layer access</source>
        <translation>物理层接入</translation>
    </message>
    <message>
        <source>User side</source>
        <translation>用户侧</translation>
    </message>
    <message>
        <source>Network side</source>
        <translation>网络侧</translation>
    </message>
    <message>
        <source>1TR6</source>
        <translation>1TR6</translation>
    </message>
    <message>
        <source>CCITT</source>
        <translation>CCITT</translation>
    </message>
    <message>
        <source>DASS2</source>
        <translation>DASS2</translation>
    </message>
    <message>
        <source>NET5</source>
        <translation>NET5</translation>
    </message>
    <message>
        <source>NET5SW</source>
        <translation>NET5SW</translation>
    </message>
    <message>
        <source>QSIGMASTER</source>
        <translation>QSIGMASTER</translation>
    </message>
    <message>
        <source>QSIGSLAVE</source>
        <translation>QSIGSLAVE</translation>
    </message>
    <message>
        <source>TS014</source>
        <translation>TS014</translation>
    </message>
    <message>
        <source>VN</source>
        <translation>VN</translation>
    </message>
    <message>
        <source>4ESS</source>
        <translation>4ESS</translation>
    </message>
    <message>
        <source>5ESS</source>
        <translation>5ESS</translation>
    </message>
    <message>
        <source>5ESSSYM</source>
        <translation>5ESSSYM</translation>
    </message>
    <message>
        <source>DMS100</source>
        <translation>DMS100</translation>
    </message>
    <message>
        <source>KDD</source>
        <translation>KDD</translation>
    </message>
    <message>
        <source>NTT</source>
        <translation>NTT</translation>
    </message>
    <message>
        <source>NI2</source>
        <translation>NI2</translation>
    </message>
    <message>
        <source>GR303</source>
        <translation>GR303</translation>
    </message>
    <message>
        <source>T1QSIGMASTER</source>
        <translation>T1QSIGMASTER</translation>
    </message>
    <message>
        <source>T1QSIGSLAVE</source>
        <translation>T1QSIGSLAVE</translation>
    </message>
</context>
<context>
    <name>RuvPri_D_ChannelTableWidget</name>
    <message>
        <source>&amp;Active</source>
        <translation>激活(&amp;A)</translation>
    </message>
    <message>
        <source>D&amp;eactive</source>
        <translation>去激活(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Ok HDLC State</source>
        <translation>HDLC状态(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>De&amp;fault</source>
        <translation>恢复默认(&amp;F)</translation>
    </message>
    <message>
        <source>Warning: confirm to do this ?</source>
        <translation>警告：确认执行此操作？</translation>
    </message>
    <message>
        <source>Error:[Board#%1] delete D-Channel(%2.%3.%4) failure ! for status error.</source>
        <translation>错误：[板号%1] 删除D通道(%2.%3.%4)失败！D通道状态错误。</translation>
    </message>
    <message>
        <source>Info:[Board#%1] active D-Channel(%2.%3.%4) success !
</source>
        <translation>信息：[板号%1] 激活D通道(%2.%3.%4)成功！
</translation>
    </message>
    <message>
        <source>Error:[Board#%1] active D-Channel(%2.%3.%4) failure ! for [%5]</source>
        <translation>错误：[板号%1] 激活D通道(%2.%3.%4)失败！原因：[%5]</translation>
    </message>
    <message>
        <source>Info:[Board#%1] deactive D-Channel(%2.%3.%4) success !
</source>
        <translation>信息：[板号%1] 去激活D通道(%2.%3.%4)成功！
</translation>
    </message>
    <message>
        <source>Error:[Board#%1] deactive D-Channel(%2.%3.%4) failure ! for [%5]</source>
        <translation>错误：[板号%1] 去激活D通道(%2.%3.%4)失败！原因：[%5]</translation>
    </message>
    <message>
        <source>Info:[Board#%1] delete D-Channel(%2.%3.%4) success !
</source>
        <translation>信息：[板号%1] 删除D通道(%2.%3.%4)成功！
</translation>
    </message>
    <message>
        <source>Error:[Board#%1] delete D-Channel(%2.%3.%4) failure ! for [%5]</source>
        <translation>错误：[板号%1] 删除D通道(%2.%3.%4)失败！原因：[%5]</translation>
    </message>
    <message>
        <source>Error:[Board#%d] default D-Channel(%d.%d.%d) failure [%1]!</source>
        <translation>错误：[板号%d] D通道(%d.%d.%d)恢复默认配置失败 [%1]！</translation>
    </message>
    <message>
        <source>Info:[Board#%d] default D-Channel success !</source>
        <translation>信息：[板号%d] D通道恢复默认配置成功！</translation>
    </message>
    <message>
        <source>Signal Channel HDLC State @PRI(%1.%2.%3)</source>
        <translation>信令信道HDLC状态 @PRI(%1.%2.%3)</translation>
    </message>
    <message>
        <source>Error: [Board#%1] add D-Channel(%2.%3.%4)failure! for [%5] !
</source>
        <translation>错误：[板号%1] 添加D通道(%2.%3.%4)失败！原因：[%5]！
</translation>
    </message>
    <message>
        <source>Error: span(%1.%2.%3) not configure !
</source>
        <translation>错误：中继(%1.%2.%3)未配置！
</translation>
    </message>
    <message>
        <source>Error: span(%1.%2.%3) state not read! for [%4] !
</source>
        <translation>错误：中继(%1.%2.%3)状态未读到！原因：[%4]！
</translation>
    </message>
    <message>
        <source>[Board#%1] D-Channel(%2.%3.%4)</source>
        <translation>[板号%1] D通道(%2.%3.%4)</translation>
    </message>
    <message>
        <source>it is active now</source>
        <translation>该D通道正处于激活状态</translation>
    </message>
    <message>
        <source>Error: [Board#%1] get D-Channel list failure [%2]!</source>
        <translation>错误：[板号%1] 获取D通道列表失败 [%2]！</translation>
    </message>
    <message>
        <source>Error: failed to read the HDLC state @PRI(%1.%2.%3) [%4]!</source>
        <translation>错误：读取HDLC状态@PRI(%1.%2.%3)失败 [%4]！</translation>
    </message>
</context>
<context>
    <name>RuvSIPBrdSIPstackTabPage</name>
    <message>
        <source>Deactive</source>
        <translation>去激活</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>激活</translation>
    </message>
    <message>
        <source>Error: OAM_sip_deactivestack failure [%1] !</source>
        <translation>错误：OAM_sip_deactivestack 失败 [%1] !</translation>
    </message>
    <message>
        <source>Error: OAM_sip_activestack failure !Reason:[%1] Error code[%2] !</source>
        <translation>错误：OAM_sip_activestack 失败！原因：[%1] 错误码[%2] !</translation>
    </message>
    <message>
        <source>Error:failed to set SIP board[%1]&apos;s stack, device may be active now !</source>
        <translation>错误：设置SIP板[%1]的协议栈失败，设备可能正处于激活状态！</translation>
    </message>
    <message>
        <source>Info:successful setting SIP board[%1]&apos;s stack !</source>
        <translation>信息：设置SIP板[%1]的协议栈成功！</translation>
    </message>
    <message>
        <source>SIP Stack-Status&gt;</source>
        <translation>SIP协议栈状态&gt;</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>传输</translation>
    </message>
    <message>
        <source>DNS/Proxy</source>
        <translation>DNS/代理</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>定时器</translation>
    </message>
    <message>
        <source>WebRTC</source>
        <translation>WebRTC</translation>
    </message>
    <message>
        <source>Error:failed to set SIP board[%1]&apos;s stack !</source>
        <translation>错误：设置SIP板[%1]的协议栈失败 !</translation>
    </message>
    <message>
        <source>Error: the state of SIP board[%1]&apos;s stack could not be read: nothing was changed !</source>
        <translation>错误：无法读取SIP板[%1]的协议栈状态，未做任何更改！</translation>
    </message>
    <message>
        <source>Warning: write the default configuration to SIP board[%1]&apos;s stack? The configuration it holds now is overwritten.</source>
        <translation>警告：将默认配置写入SIP板[%1]的协议栈？其现有配置将被覆盖。</translation>
    </message>
    <message>
        <source>stack extconfig</source>
        <translation>协议栈扩展配置</translation>
    </message>
    <message>
        <source>stack configuration</source>
        <translation>协议栈配置</translation>
    </message>
</context>
<context>
    <name>RuvSIPstackTimerConfigTabPage</name>
    <message>
        <source>T1</source>
        <translation>T1</translation>
    </message>
    <message>
        <source>T2</source>
        <translation>T2</translation>
    </message>
    <message>
        <source>T4</source>
        <translation>T4</translation>
    </message>
    <message>
        <source>GenLngrT</source>
        <translation>GenLngrT</translation>
    </message>
    <message>
        <source>InvtLngrT</source>
        <translation>InvtLngrT</translation>
    </message>
    <message>
        <source>PrvsnlT</source>
        <translation>PrvsnlT</translation>
    </message>
    <message>
        <source>CnclGenNoRespT</source>
        <translation>CnclGenNoRespT</translation>
    </message>
    <message>
        <source>CnclInvtNoRespT</source>
        <translation>CnclInvtNoRespT</translation>
    </message>
    <message>
        <source>GenReqTmtT</source>
        <translation>GenReqTmtT</translation>
    </message>
    <message>
        <source>SExp</source>
        <translation>SExp</translation>
    </message>
    <message>
        <source>MinSE</source>
        <translation>MinSE</translation>
    </message>
</context>
<context>
    <name>RuvSIPstackTransferOptionsTabPage</name>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>TLS</source>
        <translation>TLS</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>ACK</source>
        <translation>ACK</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Connection flag</source>
        <translation>连接标志</translation>
    </message>
    <message>
        <source>Local</source>
        <translation>本地</translation>
    </message>
    <message>
        <source>Remote1</source>
        <translation>远端1</translation>
    </message>
    <message>
        <source>Remote2</source>
        <translation>远端2</translation>
    </message>
    <message>
        <source>Remote3</source>
        <translation>远端3</translation>
    </message>
    <message>
        <source>Remote4</source>
        <translation>远端4</translation>
    </message>
    <message>
        <source>Conection timeout</source>
        <translation>连接超时</translation>
    </message>
    <message>
        <source>ACK sender</source>
        <translation>ACK发送方</translation>
    </message>
    <message>
        <source>Prack sender</source>
        <translation>PRACK发送方</translation>
    </message>
    <message>
        <source>No Persistency</source>
        <translation>非持久连接</translation>
    </message>
    <message>
        <source>Persistency</source>
        <translation>持久连接</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用程序</translation>
    </message>
</context>
<context>
    <name>RuvSIPstack_DNS_Proxy_OptionsTabPage</name>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>传输协议</translation>
    </message>
    <message>
        <source>Primary</source>
        <translation>首选</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>备用</translation>
    </message>
    <message>
        <source>Tertiary</source>
        <translation>第三</translation>
    </message>
    <message>
        <source>Host name</source>
        <translation>主机名</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
</context>
<context>
    <name>RuvSIPstack_ExtConfig_TabPage</name>
    <message>
        <source>WS</source>
        <translation>WS</translation>
    </message>
    <message>
        <source>WSS</source>
        <translation>WSS</translation>
    </message>
    <message>
        <source>Enable Trace</source>
        <translation>启用跟踪</translation>
    </message>
    <message>
        <source>IP</source>
        <translation>IP</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>TLS</source>
        <translation>TLS</translation>
    </message>
</context>
<context>
    <name>RuvSignalBrdPriDChannelCfgTabPage</name>
    <message>
        <source>N:DCH.nodeno</source>
        <translation>N:D通道节点号</translation>
    </message>
    <message>
        <source>B:DCH.brdno</source>
        <translation>B:D通道板号</translation>
    </message>
    <message>
        <source>S:DCH.prino</source>
        <translation>S:D通道PRI号</translation>
    </message>
    <message>
        <source>P:for ISDN-PRI board#</source>
        <translation>P:ISDN-PRI板号</translation>
    </message>
    <message>
        <source>C:DCH up counter</source>
        <translation>C:D通道建立计数</translation>
    </message>
    <message>
        <source>Warning: confirm to do this ?</source>
        <translation>警告：确认执行此操作？</translation>
    </message>
    <message>
        <source>Error: Modify D-Channel failure,for have no choice channel!</source>
        <translation>错误：修改D通道失败，未选择任何通道！</translation>
    </message>
    <message>
        <source>Error: [Board#%d] Modify D-Channel failure, for D-Channel is active now !</source>
        <translation>错误：[板号%d] 修改D通道失败，D通道当前处于激活状态！</translation>
    </message>
    <message>
        <source>Error: [Board#%d] Modify D-Channel is failure [%1]!</source>
        <translation>错误：[板号%d] 修改D通道失败 [%1]！</translation>
    </message>
    <message>
        <source>Info: [Board#%d] Modify D-Channel Success !</source>
        <translation>信息：[板号%d] 修改D通道成功！</translation>
    </message>
    <message>
        <source>——&gt;</source>
        <translation>——&gt;</translation>
    </message>
    <message>
        <source>Span List</source>
        <translation>中继列表</translation>
    </message>
    <message>
        <source>Show All Span</source>
        <translation>显示所有中继</translation>
    </message>
    <message>
        <source>D-Channel List</source>
        <translation>D通道列表</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>图例说明</translation>
    </message>
    <message>
        <source>D-Channel Status:</source>
        <translation>D通道状态：</translation>
    </message>
    <message>
        <source>Dactive</source>
        <translation>去激活</translation>
    </message>
    <message>
        <source>Activation Failed</source>
        <translation>激活失败</translation>
    </message>
    <message>
        <source>Active but link failed</source>
        <translation>已激活，链路故障</translation>
    </message>
    <message>
        <source>Active and link success</source>
        <translation>已激活，链路正常</translation>
    </message>
    <message>
        <source>Time Slot</source>
        <translation>时隙</translation>
    </message>
    <message>
        <source>Layer to access</source>
        <translation>接入层</translation>
    </message>
    <message>
        <source>Network flag</source>
        <translation>网络标志</translation>
    </message>
    <message>
        <source>Switch type</source>
        <translation>交换机类型</translation>
    </message>
    <message>
        <source>Save Setting</source>
        <translation>保存设置</translation>
    </message>
    <message>
        <source>[Board#%1] D-Channel(%2.%3.%4)</source>
        <translation>[板号%1] D通道(%2.%3.%4)</translation>
    </message>
</context>
<context>
    <name>RuvSignalBrdPriSpanTree</name>
    <message>
        <source>[%1] Trunk interface board</source>
        <translation>[%1] 中继接口板</translation>
    </message>
    <message>
        <source>[%1] Uninstall</source>
        <translation>[%1] 未安装</translation>
    </message>
    <message>
        <source>[%1]Virtual Trunk span</source>
        <translation>[%1]虚拟中继</translation>
    </message>
</context>
<context>
    <name>RuvSipFormFields</name>
    <message>
        <source>0.0.0.0</source>
        <translation>0.0.0.0</translation>
    </message>
</context>
<context>
    <name>RuvSipTrunkSetConfigDlg</name>
    <message>
        <source>IP address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>子网掩码</translation>
    </message>
    <message>
        <source>Total chans</source>
        <translation>总通道数</translation>
    </message>
    <message>
        <source>Error:Get sip[%1.%2] trunk config failed!</source>
        <translation>错误：获取SIP[%1.%2]中继配置失败！</translation>
    </message>
    <message>
        <source>Set Sip[%1.%2] Turnk Config</source>
        <translation>设置SIP[%1.%2]中继配置</translation>
    </message>
    <message>
        <source>Error:Set sip[%1.%2] trunk config failed!
</source>
        <translation>错误：设置SIP[%1.%2]中继配置失败！
</translation>
    </message>
    <message>
        <source>Error:Set sip[%1.%2] trunk config failed!</source>
        <translation>错误：设置SIP[%1.%2]中继配置失败！</translation>
    </message>
    <message>
        <source>Info:Set sip[%1.%2] trunk config success!</source>
        <translation>信息：设置SIP[%1.%2]中继配置成功！</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Error: row %1&apos;s total channels must be a number from 0 to %2 !</source>
        <translation>错误：第%1行的总通道数必须是0到%2之间的数字 !</translation>
    </message>
    <message>
        <source>Warning: the window holds input that is not saved. Read the board&apos;s list again and discard it?</source>
        <translation>警告：窗口中有未保存的输入。重新读取单板列表并放弃这些输入吗？</translation>
    </message>
</context>
<context>
    <name>RuvSipTrunkStatinfoTabpage</name>
    <message>
        <source>IP Address</source>
        <translation>IP地址</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总数</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Occupied</source>
        <translation>占用</translation>
    </message>
    <message>
        <source>OccupiedRate</source>
        <translation>占用率</translation>
    </message>
    <message>
        <source>StartRate</source>
        <translation>起呼率</translation>
    </message>
    <message>
        <source>Error: reset statistics failure [%1]!</source>
        <translation>错误：复位统计信息失败 [%1]！</translation>
    </message>
    <message>
        <source>Statistical Info</source>
        <translation>统计信息</translation>
    </message>
    <message>
        <source>Set Sip Trunk Config</source>
        <translation>设置SIP中继配置</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Manually Refresh</source>
        <translation>手动刷新</translation>
    </message>
    <message>
        <source>Refresh Interval</source>
        <translation>刷新间隔</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>A refresh interval of 0 stops the automatic refresh; one above 0 starts it</source>
        <translation>设置刷新间隔为0时，停止自动刷新，设置刷新间隔为&gt;0时，启动自动刷新</translation>
    </message>
</context>
<context>
    <name>RuvSpan_D_Channel_ConfigureInfoLoadDlg</name>
    <message>
        <source>D-Channel Parameters</source>
        <translation>D通道参数</translation>
    </message>
    <message>
        <source>Time slot</source>
        <translation>时隙</translation>
    </message>
    <message>
        <source>Layer to access</source>
        <translation>接入层</translation>
    </message>
    <message>
        <source>Network flag</source>
        <translation>网络标志</translation>
    </message>
    <message>
        <source>Switch type</source>
        <translation>交换机类型</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
